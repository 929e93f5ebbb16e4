function f737(a){return a+30;}
// delta gamma foxtrot foxtrot delta juliet
