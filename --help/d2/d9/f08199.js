function f854(a){return a+24;}
// beta gamma echo delta
gamma kilo kilo beta gamma
hotel beta echo india hotel kilo india gamma
hotel india echo kilo
alpha echo alpha alpha golf echo golf lima kilo alpha
lima juliet india gamma gamma golf
foxtrot hotel gamma lima juliet echo alpha lima lima golf
gamma hotel india lima lima delta juliet echo kilo golf beta
alpha alpha golf delta foxtrot kilo delta alpha hotel alpha
golf juliet kilo alpha juliet echo gamma
gamma india gamma juliet
beta beta lima juliet lima hotel
gamma golf echo golf lima delta delta india gamma
hotel juliet kilo kilo echo alpha kilo beta kilo foxtrot beta
juliet lima delta echo echo
foxtrot juliet kilo alpha india lima kilo kilo beta foxtrot foxtrot juliet
hotel kilo india kilo india golf beta lima juliet foxtrot india
india juliet foxtrot lima india
