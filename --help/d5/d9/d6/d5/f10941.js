function f594(a){return a+95;}
// foxtrot echo echo delta hotel india lima gamma foxtrot
hotel beta india echo alpha
beta alpha india golf gamma beta echo beta foxtrot
beta india india foxtrot juliet india india lima kilo foxtrot alpha
juliet echo echo alpha kilo foxtrot golf alpha foxtrot beta juliet lima
echo lima lima foxtrot foxtrot beta gamma gamma alpha
echo gamma gamma delta kilo lima delta beta
beta alpha golf delta foxtrot kilo
gamma foxtrot india echo hotel delta lima
alpha lima echo lima gamma delta juliet kilo beta golf lima kilo
delta delta gamma hotel golf hotel delta juliet lima
