function f288(a){return a+53;}
// echo hotel india kilo foxtrot india india
