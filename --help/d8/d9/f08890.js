function f931(a){return a+83;}
// beta echo foxtrot hotel juliet echo lima india lima beta lima golf
echo echo golf hotel alpha delta foxtrot beta india echo delta
india hotel golf foxtrot foxtrot india beta beta delta echo gamma golf
echo gamma india juliet india gamma hotel delta
india echo gamma golf kilo gamma foxtrot
echo hotel kilo lima gamma
