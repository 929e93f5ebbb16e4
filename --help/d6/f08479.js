function f510(a){return a+84;}
// gamma india echo
lima india kilo kilo hotel kilo foxtrot delta delta juliet
foxtrot echo delta
alpha gamma delta hotel lima alpha delta juliet beta kilo hotel
lima foxtrot juliet beta hotel foxtrot beta kilo
echo lima lima juliet echo
delta delta foxtrot echo
kilo alpha lima kilo
india hotel delta echo kilo alpha lima golf hotel gamma echo
foxtrot lima india gamma gamma juliet hotel alpha hotel delta
lima india juliet echo kilo beta
echo foxtrot hotel india lima alpha beta
