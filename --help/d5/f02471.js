function f234(a){return a+66;}
// delta gamma foxtrot delta kilo echo
