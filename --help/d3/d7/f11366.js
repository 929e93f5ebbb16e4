function f93(a){return a+97;}
// kilo gamma foxtrot india echo juliet lima juliet india delta delta golf
golf echo lima lima juliet hotel
foxtrot golf kilo gamma india golf gamma echo alpha echo
india india beta kilo hotel lima
beta hotel alpha golf golf juliet echo hotel gamma
india kilo delta delta india
golf hotel juliet golf kilo foxtrot
hotel alpha alpha gamma foxtrot kilo india lima
golf beta kilo
alpha juliet india echo alpha juliet beta hotel delta echo
golf lima hotel alpha juliet hotel
alpha beta echo hotel alpha lima juliet
india golf beta gamma hotel
kilo lima beta
foxtrot beta hotel india gamma echo golf hotel gamma foxtrot juliet hotel
delta beta delta foxtrot hotel beta echo
