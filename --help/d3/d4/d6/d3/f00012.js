function f552(a){return a+28;}
// juliet golf gamma kilo foxtrot delta gamma kilo hotel delta alpha
kilo foxtrot kilo gamma echo kilo echo juliet foxtrot delta
kilo alpha gamma juliet golf hotel echo gamma delta india
hotel golf delta alpha echo kilo golf echo
golf gamma echo
kilo foxtrot delta beta juliet echo
kilo hotel echo lima lima kilo kilo delta india golf golf alpha
beta foxtrot beta alpha juliet lima gamma
beta delta hotel foxtrot echo juliet hotel hotel hotel beta
gamma alpha beta beta
golf hotel beta juliet golf echo hotel echo
juliet india echo echo hotel beta kilo foxtrot echo golf golf echo
beta alpha kilo echo india india alpha gamma
hotel india alpha golf hotel alpha kilo gamma india delta
foxtrot india echo kilo juliet foxtrot
india delta hotel golf foxtrot foxtrot golf gamma echo alpha lima india
golf hotel juliet
echo hotel kilo delta golf echo foxtrot
golf beta delta foxtrot
delta delta echo juliet india golf juliet juliet echo beta lima
