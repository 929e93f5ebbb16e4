function f412(a){return a+28;}
// hotel alpha juliet foxtrot gamma lima gamma lima delta lima hotel foxtrot
delta juliet alpha golf beta
echo gamma hotel beta beta foxtrot gamma
