function f490(a){return a+50;}
// gamma foxtrot alpha beta echo
hotel foxtrot juliet foxtrot
