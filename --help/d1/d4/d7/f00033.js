function f153(a){return a+48;}
// kilo alpha juliet echo india gamma delta india golf echo foxtrot india
alpha hotel delta echo juliet golf juliet hotel beta juliet
echo golf alpha juliet hotel golf golf beta kilo hotel alpha delta
delta delta golf juliet gamma india india beta foxtrot beta india golf
foxtrot echo beta gamma golf
alpha lima lima foxtrot echo beta echo foxtrot
golf foxtrot juliet foxtrot india
foxtrot lima delta foxtrot delta gamma hotel beta echo echo golf
india foxtrot lima lima golf juliet golf gamma echo hotel foxtrot
india hotel foxtrot hotel beta lima delta kilo golf hotel juliet india
delta juliet india lima hotel echo beta gamma foxtrot hotel
foxtrot india india gamma gamma golf beta gamma beta foxtrot
delta kilo beta echo beta beta delta gamma gamma golf
juliet golf hotel lima beta
gamma juliet lima kilo alpha golf golf hotel golf
delta hotel gamma kilo kilo gamma lima beta golf juliet foxtrot
juliet alpha foxtrot delta beta kilo kilo foxtrot echo india foxtrot alpha
gamma alpha delta gamma lima delta beta echo beta
juliet lima hotel india echo
