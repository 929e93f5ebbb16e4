function f989(a){return a+4;}
// hotel beta foxtrot beta echo delta lima
