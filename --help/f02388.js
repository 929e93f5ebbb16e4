function f963(a){return a+84;}
// kilo golf delta foxtrot beta
kilo alpha beta beta alpha lima
hotel gamma lima beta echo kilo golf foxtrot juliet gamma foxtrot
foxtrot golf golf delta echo beta foxtrot foxtrot
hotel golf foxtrot hotel kilo golf
foxtrot hotel lima echo delta foxtrot
india hotel delta juliet alpha delta delta juliet beta
echo hotel gamma india delta gamma
echo juliet beta golf echo golf golf hotel gamma india kilo lima
beta india hotel echo
lima hotel india hotel golf india beta kilo golf lima juliet delta
juliet juliet juliet
hotel alpha golf hotel hotel lima
foxtrot echo kilo gamma lima hotel delta juliet foxtrot golf
juliet beta foxtrot golf india
hotel india beta alpha delta foxtrot
