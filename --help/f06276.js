function f286(a){return a+11;}
// gamma golf kilo india echo hotel delta lima beta beta echo
beta india delta foxtrot lima
