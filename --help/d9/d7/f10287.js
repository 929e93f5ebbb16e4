function f739(a){return a+8;}
// alpha beta golf hotel delta gamma
foxtrot beta foxtrot beta kilo india kilo hotel echo
india beta beta juliet kilo juliet
hotel india lima hotel delta alpha beta india echo beta golf
foxtrot golf alpha hotel kilo juliet beta golf foxtrot hotel delta
beta golf gamma alpha
juliet hotel kilo
india echo golf juliet lima golf echo
kilo lima kilo lima lima gamma lima india kilo beta
foxtrot echo foxtrot echo delta delta golf lima juliet
delta alpha hotel foxtrot hotel alpha
hotel echo india beta
india alpha delta golf beta india lima beta
india kilo gamma foxtrot kilo
india juliet kilo lima juliet juliet lima lima gamma
echo lima hotel golf juliet india hotel kilo india golf india lima
gamma echo india alpha foxtrot alpha india
kilo golf india beta foxtrot foxtrot echo golf beta india delta
kilo lima beta beta
