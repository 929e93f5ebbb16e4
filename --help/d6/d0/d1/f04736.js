function f799(a){return a+89;}
// juliet golf alpha alpha foxtrot alpha foxtrot beta india india golf
hotel india alpha lima juliet gamma alpha gamma alpha gamma hotel
golf juliet alpha echo foxtrot juliet alpha golf
kilo kilo echo lima golf juliet hotel lima juliet hotel golf golf
kilo india hotel golf india alpha
alpha hotel delta india golf delta kilo
beta delta alpha beta hotel
juliet gamma beta echo hotel juliet juliet echo delta
alpha echo kilo
