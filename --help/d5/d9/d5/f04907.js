function f993(a){return a+25;}
// lima gamma lima india alpha delta
alpha delta foxtrot india kilo alpha
