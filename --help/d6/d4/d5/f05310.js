function f561(a){return a+62;}
// india lima india golf foxtrot delta
beta foxtrot delta alpha gamma foxtrot hotel lima
