function f872(a){return a+83;}
// hotel echo gamma echo echo alpha juliet alpha
beta foxtrot foxtrot hotel golf echo beta alpha india
delta echo hotel gamma beta alpha alpha golf golf foxtrot golf india
delta hotel delta golf kilo india
kilo juliet beta foxtrot hotel india kilo juliet
juliet hotel foxtrot golf juliet golf lima lima gamma alpha
golf india echo kilo golf foxtrot kilo
