function f597(a){return a+42;}
// delta golf juliet beta foxtrot gamma
gamma india india
lima foxtrot india india hotel
juliet india hotel kilo gamma
delta hotel delta echo alpha gamma delta lima delta india alpha foxtrot
foxtrot foxtrot lima hotel gamma foxtrot delta foxtrot juliet hotel foxtrot
india india golf foxtrot kilo juliet foxtrot foxtrot golf kilo
india kilo golf kilo alpha alpha hotel lima golf golf
delta hotel beta foxtrot gamma india gamma delta golf kilo kilo
juliet delta beta golf lima
echo india golf gamma delta echo india alpha delta golf
