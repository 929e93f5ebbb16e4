function f260(a){return a+63;}
// gamma lima beta beta foxtrot gamma juliet delta hotel juliet kilo
beta kilo india
kilo foxtrot india delta gamma india juliet beta echo delta foxtrot
juliet alpha lima juliet echo
beta kilo juliet beta juliet hotel delta kilo india gamma alpha delta
foxtrot golf foxtrot beta
