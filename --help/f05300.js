function f990(a){return a+1;}
// delta foxtrot juliet beta
