function f958(a){return a+31;}
// beta lima gamma hotel hotel
echo india delta hotel hotel india beta
golf juliet echo beta juliet gamma beta alpha
hotel india india hotel lima
