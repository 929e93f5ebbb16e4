function f222(a){return a+2;}
// golf beta lima golf juliet delta kilo
lima hotel beta juliet foxtrot gamma
golf kilo india
juliet beta india foxtrot alpha india india foxtrot kilo foxtrot
hotel golf lima echo echo beta alpha
