function f407(a){return a+67;}
// alpha hotel gamma india lima
gamma kilo beta
india delta foxtrot kilo golf gamma gamma kilo kilo lima
lima echo golf hotel juliet golf india
golf delta juliet delta foxtrot juliet gamma india delta
gamma foxtrot foxtrot delta golf lima hotel golf hotel
