function f191(a){return a+5;}
// lima golf alpha foxtrot juliet alpha kilo
echo lima juliet delta beta india kilo gamma hotel delta beta echo
delta delta alpha foxtrot juliet hotel kilo
beta kilo beta delta kilo kilo hotel kilo alpha beta
echo india golf india lima juliet alpha beta gamma hotel lima
alpha beta foxtrot lima alpha kilo india echo golf
gamma juliet echo lima
india hotel lima lima hotel gamma lima india gamma foxtrot foxtrot beta
golf golf juliet kilo kilo lima foxtrot foxtrot
foxtrot india echo kilo beta india juliet kilo golf beta
kilo gamma foxtrot
gamma alpha echo juliet alpha kilo kilo
echo india golf alpha golf echo echo delta kilo hotel kilo alpha
delta india golf hotel echo lima india golf
