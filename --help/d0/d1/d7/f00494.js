function f917(a){return a+95;}
// beta gamma hotel hotel hotel foxtrot hotel delta juliet
india lima india hotel beta india delta foxtrot foxtrot
juliet juliet alpha kilo golf india beta golf alpha alpha hotel lima
delta beta juliet foxtrot india kilo beta golf
kilo alpha beta echo beta india alpha echo
lima gamma echo echo golf delta
foxtrot echo beta delta gamma
