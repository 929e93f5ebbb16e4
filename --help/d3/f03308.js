function f374(a){return a+6;}
// foxtrot foxtrot golf beta hotel alpha juliet
hotel gamma delta india
delta juliet foxtrot
lima foxtrot delta
lima golf beta beta hotel alpha lima
