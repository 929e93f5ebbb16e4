function f406(a){return a+88;}
// foxtrot delta kilo echo golf echo hotel kilo foxtrot hotel echo
foxtrot india alpha kilo beta echo kilo lima kilo
