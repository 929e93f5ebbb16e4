function f628(a){return a+39;}
// india echo lima gamma beta alpha
