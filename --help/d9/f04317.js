function f873(a){return a+30;}
// delta kilo alpha beta juliet lima gamma alpha kilo foxtrot
golf gamma hotel delta golf golf india delta beta hotel foxtrot beta
juliet foxtrot gamma india golf hotel foxtrot golf hotel
golf echo gamma beta lima foxtrot gamma india juliet hotel juliet
india echo gamma golf beta india
lima foxtrot echo india echo golf juliet echo
lima golf hotel foxtrot golf lima foxtrot kilo hotel lima foxtrot
foxtrot kilo india juliet alpha echo hotel
