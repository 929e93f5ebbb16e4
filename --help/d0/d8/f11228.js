function f484(a){return a+66;}
// alpha gamma juliet kilo gamma foxtrot lima alpha foxtrot foxtrot delta
