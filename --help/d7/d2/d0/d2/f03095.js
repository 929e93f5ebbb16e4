function f262(a){return a+14;}
// echo india gamma golf lima gamma india
kilo beta hotel
golf hotel golf echo india hotel alpha foxtrot juliet
alpha gamma echo beta
