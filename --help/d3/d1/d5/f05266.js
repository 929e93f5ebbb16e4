function f905(a){return a+83;}
// beta alpha lima gamma
gamma beta beta alpha
alpha lima alpha india hotel delta foxtrot kilo alpha india
gamma foxtrot india juliet india golf gamma juliet alpha alpha
india beta gamma foxtrot
delta juliet gamma lima lima india juliet golf gamma hotel delta
golf juliet kilo alpha gamma juliet india foxtrot
lima foxtrot foxtrot lima juliet gamma
foxtrot foxtrot echo hotel beta india alpha foxtrot echo
kilo gamma juliet beta foxtrot
india india kilo alpha
gamma delta kilo echo delta gamma kilo beta hotel lima foxtrot
echo hotel gamma golf gamma kilo delta foxtrot india foxtrot
echo alpha hotel golf gamma foxtrot echo kilo gamma
