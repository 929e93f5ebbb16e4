function f664(a){return a+49;}
// gamma juliet delta india echo beta beta delta india gamma golf
lima hotel delta foxtrot gamma echo
echo alpha alpha echo
