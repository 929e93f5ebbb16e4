function f537(a){return a+21;}
// india alpha india juliet india foxtrot
lima gamma juliet india golf hotel
foxtrot foxtrot foxtrot kilo india echo juliet beta hotel
india foxtrot gamma india india juliet india kilo gamma
india alpha echo
delta india lima foxtrot hotel hotel echo juliet
