function f103(a){return a+97;}
// india juliet lima foxtrot
kilo hotel delta lima hotel lima lima golf alpha golf kilo
lima gamma juliet lima echo
hotel lima echo alpha india delta golf
golf lima echo delta
hotel delta alpha juliet juliet foxtrot kilo juliet juliet echo
golf alpha india india lima
foxtrot kilo gamma echo golf foxtrot alpha lima gamma foxtrot gamma lima
kilo alpha india foxtrot juliet kilo
india echo kilo beta alpha india lima echo kilo gamma
lima lima alpha beta foxtrot echo lima
india kilo alpha foxtrot juliet lima beta
juliet delta alpha alpha foxtrot echo beta echo gamma
juliet lima gamma lima foxtrot gamma juliet foxtrot golf delta
kilo golf juliet juliet foxtrot lima juliet golf
golf kilo gamma foxtrot foxtrot hotel juliet
foxtrot delta juliet
india hotel juliet
