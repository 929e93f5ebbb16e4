function f109(a){return a+10;}
// golf india gamma delta beta lima
alpha india lima juliet lima lima echo beta
india echo delta delta foxtrot gamma juliet kilo
lima foxtrot delta beta kilo beta kilo
lima foxtrot delta golf
juliet hotel foxtrot alpha golf gamma alpha
delta india alpha delta
lima echo golf alpha gamma delta india gamma
juliet india gamma gamma beta hotel juliet juliet gamma kilo india gamma
