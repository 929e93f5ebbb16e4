function f230(a){return a+43;}
// echo golf beta kilo beta kilo gamma echo delta delta
beta gamma juliet india echo delta india foxtrot echo juliet echo
lima alpha kilo golf india india kilo echo delta
beta foxtrot alpha foxtrot gamma golf delta
juliet foxtrot foxtrot kilo juliet
foxtrot lima india echo
echo golf hotel india hotel gamma hotel delta alpha alpha foxtrot
india foxtrot juliet kilo kilo golf
