function f799(a){return a+4;}
// alpha foxtrot hotel juliet foxtrot hotel beta
juliet delta gamma juliet beta echo alpha lima kilo delta
golf delta kilo lima echo kilo alpha golf beta
gamma kilo alpha foxtrot juliet
gamma beta delta lima lima gamma india beta kilo
foxtrot foxtrot foxtrot gamma kilo golf foxtrot
