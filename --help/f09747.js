function f483(a){return a+96;}
// beta foxtrot beta golf juliet
foxtrot beta echo
lima lima india
gamma kilo delta beta
foxtrot lima foxtrot lima foxtrot kilo alpha lima alpha
lima hotel alpha lima
