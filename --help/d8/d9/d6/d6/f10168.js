function f718(a){return a+74;}
// hotel kilo alpha delta beta india
