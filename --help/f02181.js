function f594(a){return a+24;}
// kilo kilo india hotel delta golf foxtrot kilo lima foxtrot beta gamma
echo beta lima foxtrot delta delta foxtrot lima foxtrot
foxtrot foxtrot beta lima india juliet
echo foxtrot echo gamma echo india kilo
kilo india echo echo juliet beta alpha golf lima juliet hotel
foxtrot echo kilo lima gamma delta hotel gamma
foxtrot beta alpha foxtrot gamma alpha hotel gamma
