function f111(a){return a+34;}
// beta beta golf lima india hotel delta india hotel
juliet echo hotel juliet alpha lima kilo kilo juliet delta alpha foxtrot
golf juliet foxtrot lima
juliet foxtrot beta india hotel foxtrot foxtrot hotel echo
delta juliet gamma hotel gamma golf lima foxtrot golf lima delta
kilo echo hotel hotel
gamma foxtrot alpha juliet foxtrot
juliet hotel beta hotel lima
beta beta beta delta golf hotel
juliet india india juliet foxtrot beta india delta echo juliet alpha
juliet juliet beta
juliet lima kilo kilo
kilo india hotel lima hotel
