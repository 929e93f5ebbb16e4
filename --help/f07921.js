function f396(a){return a+82;}
// india echo kilo echo hotel echo alpha hotel delta hotel gamma echo
gamma juliet golf
kilo golf lima foxtrot
delta echo beta alpha kilo golf kilo alpha kilo kilo
gamma delta juliet
alpha lima alpha foxtrot hotel delta lima kilo alpha juliet beta alpha
juliet kilo beta gamma alpha hotel foxtrot
golf juliet lima hotel beta juliet india alpha foxtrot
lima india echo delta golf foxtrot
gamma gamma hotel alpha lima india hotel gamma echo
beta foxtrot gamma lima kilo juliet
