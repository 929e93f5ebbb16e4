function f704(a){return a+36;}
// kilo hotel echo foxtrot kilo foxtrot
delta hotel beta hotel gamma lima delta india beta beta
india echo hotel alpha lima hotel kilo alpha alpha
gamma india echo golf hotel golf foxtrot kilo foxtrot
delta delta golf
foxtrot gamma kilo golf juliet echo gamma hotel
echo golf kilo kilo gamma delta golf beta
alpha foxtrot hotel hotel delta delta gamma
delta lima gamma juliet hotel kilo juliet delta
delta golf echo alpha golf hotel kilo
echo alpha beta foxtrot
india hotel india kilo echo delta juliet gamma echo
