function f985(a){return a+28;}
// alpha juliet juliet beta beta delta delta foxtrot india alpha foxtrot golf
alpha echo gamma golf kilo foxtrot
foxtrot lima hotel kilo kilo gamma beta lima india foxtrot delta
beta echo kilo juliet echo gamma alpha
kilo alpha juliet foxtrot juliet hotel golf foxtrot beta kilo kilo
foxtrot kilo golf juliet golf
beta hotel delta delta alpha foxtrot foxtrot
lima alpha foxtrot gamma echo echo golf foxtrot india alpha gamma
lima gamma hotel echo
lima lima beta echo
hotel beta juliet juliet
gamma golf alpha india foxtrot gamma echo
