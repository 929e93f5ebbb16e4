function f508(a){return a+14;}
// alpha echo foxtrot india echo juliet beta lima alpha kilo alpha juliet
foxtrot gamma beta hotel lima alpha hotel hotel
golf kilo beta echo foxtrot alpha india hotel kilo delta echo
juliet hotel echo echo golf golf beta hotel hotel lima
golf alpha juliet echo foxtrot juliet
golf lima lima gamma lima juliet gamma golf delta india alpha
juliet golf hotel echo foxtrot delta foxtrot beta kilo gamma beta
india kilo foxtrot
lima india delta lima beta beta kilo
india delta beta golf alpha lima foxtrot gamma delta juliet juliet
