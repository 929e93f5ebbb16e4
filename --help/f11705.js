function f608(a){return a+28;}
// lima india foxtrot delta delta echo
