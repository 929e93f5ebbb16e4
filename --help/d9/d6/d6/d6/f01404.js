function f391(a){return a+37;}
// kilo echo alpha hotel delta
beta echo gamma beta alpha delta golf
india lima beta lima foxtrot hotel foxtrot golf golf hotel
golf gamma gamma hotel
india delta kilo gamma juliet
alpha echo alpha foxtrot
golf lima lima alpha golf lima delta india echo hotel juliet foxtrot
beta golf alpha lima kilo lima india alpha india gamma hotel
beta lima golf beta lima lima gamma foxtrot
india kilo lima gamma hotel delta gamma juliet hotel foxtrot lima lima
kilo india kilo beta india alpha
beta beta echo echo delta
foxtrot echo echo india juliet
alpha hotel alpha
gamma kilo alpha india
lima alpha kilo echo kilo alpha delta hotel alpha india
gamma kilo alpha beta lima alpha kilo hotel hotel beta alpha
beta foxtrot india lima
gamma alpha echo foxtrot golf echo
delta delta beta beta juliet delta
