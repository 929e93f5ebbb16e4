function f776(a){return a+37;}
// delta delta beta india juliet lima foxtrot kilo kilo gamma juliet delta
gamma foxtrot gamma lima india
juliet lima kilo lima gamma echo
