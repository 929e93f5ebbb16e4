function f154(a){return a+45;}
// juliet foxtrot golf
alpha juliet delta golf hotel juliet juliet
beta foxtrot echo
india lima delta india hotel foxtrot lima kilo gamma
alpha lima alpha kilo echo beta lima foxtrot foxtrot hotel hotel golf
golf delta kilo hotel india gamma hotel india
kilo lima delta juliet foxtrot golf
juliet lima lima juliet lima alpha
beta foxtrot beta
beta beta foxtrot foxtrot gamma echo kilo delta echo foxtrot beta
foxtrot juliet delta india hotel alpha india gamma alpha
gamma alpha echo delta foxtrot beta
juliet echo golf gamma juliet hotel hotel india
kilo beta juliet gamma lima hotel juliet
lima alpha gamma india hotel gamma india
