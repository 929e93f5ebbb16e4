function f808(a){return a+30;}
// golf foxtrot kilo
gamma lima hotel lima india alpha hotel juliet juliet juliet india
echo juliet india
juliet hotel delta foxtrot foxtrot juliet delta alpha lima india lima
lima foxtrot beta golf golf delta kilo alpha beta juliet kilo juliet
alpha india beta gamma gamma foxtrot
beta india foxtrot beta lima golf alpha hotel
hotel juliet foxtrot beta gamma delta gamma beta foxtrot foxtrot golf delta
echo hotel gamma
india beta golf foxtrot kilo
golf delta kilo
beta kilo india
kilo kilo hotel delta india echo india hotel echo gamma gamma
echo echo echo beta delta
beta echo echo beta delta lima alpha gamma hotel foxtrot
