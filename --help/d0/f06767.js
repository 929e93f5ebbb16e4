function f943(a){return a+17;}
// hotel gamma echo delta delta foxtrot foxtrot hotel delta
golf india gamma kilo lima kilo foxtrot foxtrot beta lima foxtrot foxtrot
hotel juliet foxtrot foxtrot gamma juliet beta echo
golf lima golf echo lima gamma golf golf alpha
juliet alpha alpha juliet india juliet india foxtrot echo echo
golf foxtrot gamma alpha beta echo hotel golf delta alpha
