function f562(a){return a+71;}
// delta echo lima india delta foxtrot juliet echo india
golf golf foxtrot delta india india beta echo
golf golf golf hotel kilo kilo foxtrot echo delta foxtrot kilo beta
juliet beta foxtrot foxtrot juliet hotel echo juliet
golf lima delta beta hotel
